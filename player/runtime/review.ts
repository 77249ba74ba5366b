// Asking the player to rate the game in a store, on the channels that allow it.
import { watch, type WatchHandle } from 'vue';
import { storeReview } from '../services/persistence';
import { reviewChannels } from '../shared/constants';
import type { DocModal, Modal, Runtime, RuntimeOperations } from './types';

export const reviewDelay = 800;
/** Distinct documents read before the player is asked. */
export const documentsBeforeReview = 3;

type ReviewOperations = Pick<RuntimeOperations, 'reviewEligible' | 'requestReviewAtEnd'>;

const eligibleChannels: readonly string[] = reviewChannels;

function requestReviewSoon(runtime: Runtime): void {
  setTimeout(() => void runtime.options.platform.requestReview(), reviewDelay);
}

export function reviewOperations(runtime: Runtime): ReviewOperations {
  return {
    reviewEligible() {
      return runtime.options.stores !== undefined && eligibleChannels.includes(runtime.channel.value);
    },

    requestReviewAtEnd() {
      if (!runtime.reviewEligible() || runtime.review.value.ended) return;
      runtime.review.value = { ...runtime.review.value, ended: true };
      void storeReview(runtime);
      requestReviewSoon(runtime);
    },
  };
}

const isDoc = (modal: Modal): modal is DocModal => modal.type === 'doc';

/**
 * Records the documents read (on every channel) and asks for a review once, when the last dialog
 * closes after a document, enough documents have been read and the player is in play.
 */
export function watchReviews(runtime: Runtime): WatchHandle {
  return watch(
    runtime.modals,
    (modals, before) => {
      const read = runtime.review.value.docs;
      const fresh = [...new Set(modals.filter(isDoc).map((modal) => modal.title))].filter(
        (title) => !read.includes(title),
      );
      if (fresh.length > 0) {
        runtime.review.value = { ...runtime.review.value, docs: [...read, ...fresh] };
        void storeReview(runtime);
      }

      const review = runtime.review.value;
      const closedAfterDocument = modals.length === 0 && before.some(isDoc);
      if (
        closedAfterDocument &&
        review.docs.length >= documentsBeforeReview &&
        !review.asked &&
        runtime.screen.value === 'play' &&
        runtime.reviewEligible()
      ) {
        runtime.review.value = { ...review, asked: true };
        void storeReview(runtime);
        requestReviewSoon(runtime);
      }
    },
    // Every change counts, even several within one tick.
    { flush: 'sync' },
  );
}
